# Puts the language files into the program as string literals, each named after its Locale::Locales value, and makes
# the list of Locale's accessors from the English file: every key of it but the tutorial steps, Tutor<level>_<step>.
# Both are written only when they change, so rewording a text rebuilds one file and a new key only the users of Locale.h.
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

    set(english ${PROJECT_SOURCE_DIR}/assets/texts/English.txt)
    # A text may hold semicolons, which would split CMake's list of lines; no key does.
    file(READ ${english} content)
    string(REPLACE ";" "," content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(keys "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR NOT line MATCHES " = ")
            continue()
        endif()
        string(FIND "${line}" " = " split)
        string(SUBSTRING "${line}" 0 ${split} key)
        if(NOT key MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
            message(FATAL_ERROR "${english}: the key \"${key}\" is not a name of letters, digits and underscores. "
                                "Only Chinese.txt holds titles, which are keys of their own.")
        endif()
        if(NOT key MATCHES "^Tutor[0-9]+_[0-9]+$")
            string(APPEND keys "LOCALE_KEY(${key})\n")
        endif()
    endforeach()
    set(generated ${PROJECT_BINARY_DIR}/generated)
    file(CONFIGURE OUTPUT ${generated}/localisation/LocaleKeys.inc CONTENT
        "// Made from assets/texts/English.txt by src/localisation/Embed.cmake: one line for each accessor of Locale.\n${keys}")
    target_include_directories(localisation PUBLIC ${generated})
endfunction()

branwick_embed_texts()
