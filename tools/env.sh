# Shared settings of the project's scripts (sourced).
top=${top:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export WINEPREFIX=${BRIVANT_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/brivant/wineprefix}
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
