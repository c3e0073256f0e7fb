// One entry of the editor's undo history: a whole model in the model format. An edit changes a few records of a level
// that runs to megabytes, and the writer gives the others as the very pieces it gave for the snapshot before, so a
// snapshot shares them and filling the history costs little fresh memory.
#pragma once

#include "model_framework/format/BinaryWriter.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Branwick::inline Server {

class UndoSnapshot {
public:
    explicit UndoSnapshot(BinaryWriter::Pieces written) : _pieces(std::move(written)) {}

    std::vector<std::uint8_t> Bytes() const;

private:
    BinaryWriter::Pieces _pieces;
};

}
