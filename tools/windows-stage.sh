# Sourced from the project's root by the stages that run under Wine: the stage's report, its
# packages and the Wine session. COMPLEXCALC_SKIP_WINDOWS=1 skips the stage (exit code 77).
source tools/stage-report.sh
skip_if_requested COMPLEXCALC_SKIP_WINDOWS
source tools/packages.sh
source tools/wine-session.sh
