# Sourced by the text checks. check_words WHAT MINIMUM [REVIEWED...] reads the
# texts on standard input: at least MINIMUM lines must come, and every word
# must be known to the en_US dictionary or stand among the REVIEWED words.
check_words() {
  local what=$1 minimum=$2 text lines unknown word
  shift 2
  text=$(cat)
  lines=$(printf '%s\n' "$text" | wc -l)
  if [ "$lines" -lt "$minimum" ]; then
    echo "only $lines $what found: the texts moved or changed their shape" >&2
    exit 1
  fi
  unknown=$(printf '%s\n' "$text" | hunspell -d en_US -l | sort -u)
  for word in "$@"; do
    unknown=$(printf '%s\n' "$unknown" | grep -vx -- "$word" || true)
  done
  if [ -n "$unknown" ]; then
    echo "words the dictionary does not know:" >&2
    printf '%s\n' "$unknown" >&2
    exit 1
  fi
  echo "$lines $what checked"
}
