# A script that describes the build for the main menu's label. It takes SOURCE, OUTPUT, VERSION and TARGET.
function(ask_git variable fallback)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE failed OUTPUT_VARIABLE answer
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(failed)
        set(answer ${fallback})
    endif()
    string(REPLACE "\"" "" answer "${answer}")
    set(${variable} ${answer} PARENT_SCOPE)
endfunction()

ask_git(commit source rev-parse --short HEAD)
ask_git(branch release rev-parse --abbrev-ref HEAD)
ask_git(number 0 rev-list --count HEAD)

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[{
  "scmCommitId": "${commit}",
  "scmBranch": "${branch}",
  "buildNumber": "${number}",
  "runtimeVersion": "${VERSION}",
  "cloudBuildTargetName": "${TARGET}"
}
]])
