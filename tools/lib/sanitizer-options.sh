# Sourced by the stages that run sanitized programs (10-sanitizers, 20-fuzz, 25-monkey): the one
# set of options they all run with. A finding ends the program at once; leaks count; every
# string an interceptor sees must end where it claims to.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1"
ASAN_OPTIONS+=":detect_stack_use_after_return=1"
ASAN_OPTIONS+=":suppressions=$PWD/tools/lib/asan-suppressions.txt"
export LSAN_OPTIONS="suppressions=$PWD/tools/lib/lsan-suppressions.txt"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
