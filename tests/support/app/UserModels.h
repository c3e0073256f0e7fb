// A model as a user would bring one, and its publishing through the editor's panel.
#pragma once

#include "platform/io/Files.h"
#include "platform/render/Bitmap.h"
#include "support/Player.h"
#include "support/RuntimeTest.h"

namespace Branwick {

/// A striped tent, two cells square, in three files.
inline void WriteTexturedModel(const std::filesystem::path& file, const std::string& texture = "canvas.png") {
    const std::string materials = file.stem().string() + ".mtl";
    Files::Write(file, "mtllib " + materials +
                           "\nusemtl canvas\nv -1 0 -1\nv 1 0 -1\nv 1 0 1\nv -1 0 1\nv 0 1.5 0\n"
                           "vt 0 0\nvt 1 0\nvt 0.5 1\nf 2/1 1/2 5/3\nf 3/1 2/2 5/3\nf 4/1 3/2 5/3\nf 1/1 4/2 5/3\n");
    Files::Write(file.parent_path() / materials, "newmtl canvas\nKd 0 0 0\nmap_Kd " + texture + "\n");

    Bitmap stripes(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            stripes.At(x, y) = y / 4 % 2 ? Color32(220, 60, 50) : Color32(250, 245, 230);
    Files::Write(file.parent_path() / "canvas.png", stripes.EncodePng());
}

/// The first model of the editor's models folder is option 1.
inline void PublishModel(int option) {
    Player::Tap(KeyCode::F6);
    Player::Choose("Model", option);
    RuntimeTest::WaitForModels();
    Player::Click("PublishObject");
    RuntimeTest::Step(2);
}

}
