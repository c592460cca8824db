# Sourced from the project's root by the stages that run under Wine: the stage's report, its
# packages and the Wine session. COMPLEXCALC_SKIP_WINDOWS=1 skips the stage (exit code 77).
source tools/lib/stage-report.sh
skip_if_requested COMPLEXCALC_SKIP_WINDOWS
source tools/lib/packages.sh
source tools/lib/wine-session.sh
