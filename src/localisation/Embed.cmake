# Puts the language files into the program as string literals. Each is named after its Locale::Locales value.
function(branwick_embed_texts)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/texts/*.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})

    set(cases "")
    foreach(file IN LISTS files)
        cmake_path(GET file STEM language)
        file(READ ${file} content)
        string(APPEND cases "    case Locale::Locales::${language}:\n        return R\"texts(${content})texts\";\n")
    endforeach()

    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedTexts.cpp.in EmbeddedTexts.cpp @ONLY)
    target_sources(localisation PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedTexts.cpp)
endfunction()

branwick_embed_texts()
