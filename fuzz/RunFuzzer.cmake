# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a libFuzzer target for SECONDS on a fresh copy of the SEEDS, in WORK_DIR. Fails on any
# crash, leak, timeout, out-of-memory or sanitizer report, and names the input that caused it.
# Usage: cmake -DFUZZER=... -DSEEDS=a;b -DWORK_DIR=... -DSECONDS=60 -DMALLOC_LIMIT_MB=256
#        [-DJPEGTRAN=...] -P RunFuzzer.cmake

set(corpus ${WORK_DIR}/corpus)
set(artifacts ${WORK_DIR}/artifacts)
set(log ${WORK_DIR}/fuzzer.log)
file(REMOVE_RECURSE ${corpus} ${artifacts})
file(MAKE_DIRECTORY ${corpus} ${artifacts})
file(COPY ${SEEDS} DESTINATION ${corpus})

# The game's pictures are all baseline Huffman-coded; losslessly recoded copies lead the fuzzer into
# libjpeg's progressive and arithmetic decoders and its restart handling too.
if(JPEGTRAN)
    foreach(seed IN LISTS SEEDS)
        get_filename_component(name ${seed} NAME_WE)
        foreach(variant progressive arithmetic restart)
            set(options -${variant})
            if(variant STREQUAL "restart")
                list(APPEND options 1)
            endif()
            execute_process(COMMAND ${JPEGTRAN} ${options} -outfile ${corpus}/${name}-${variant}.jpg
                ${seed} COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endforeach()
endif()

# -timeout: the slowest legal input takes well under a second, so ten means a hang. Under nice, not
# at idle priority: a test beside it that keeps both cores busy slows it, but never stops it for
# ten seconds.
execute_process(
    COMMAND nice -n 19 ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
        -malloc_limit_mb=${MALLOC_LIMIT_MB} -print_final_stats=1 -artifact_prefix=${artifacts}/
        ${corpus}
    RESULT_VARIABLE result
    OUTPUT_FILE ${log}
    ERROR_FILE ${log})

file(STRINGS ${log} stats REGEX "^(stat::|Done [0-9]+ runs)")
list(JOIN stats "\n" stats)
message("${stats}")

file(STRINGS ${log} reports REGEX "Sanitizer|runtime error:")
file(GLOB findings ${artifacts}/*)
if(NOT result EQUAL 0 OR reports OR findings)
    file(READ ${log} output)
    string(LENGTH "${output}" length)
    if(length GREATER 20000)
        math(EXPR start "${length} - 20000")
        string(SUBSTRING "${output}" ${start} -1 output)
    endif()
    list(JOIN findings "\n  " findings)
    message(FATAL_ERROR "${output}\nThe fuzzer failed (exit code ${result}); whole log: ${log}\n"
        "Inputs left behind:\n  ${findings}")
endif()
