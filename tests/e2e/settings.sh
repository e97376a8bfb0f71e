# The capacities the program under test was built with; sourced, not run.
#
# Transcripts are written for the default capacities (100 series, years 1 to
# 2100, 50 pairs). A build with other settings prints other numbers in a few
# places, and its limit cases need larger inputs; this maps both.

# build_settings PROGRAM: MAX_SERIES, MAX_YEAR and MAX_FILES, exported for the
# cases' setup scripts, from the cache of the build directory that holds the
# program (the defaults for a program outside one).
build_settings() {
  local cache
  cache="$(dirname "$1")/CMakeCache.txt"
  MAX_SERIES=100 MAX_YEAR=2100 MAX_FILES=50
  if [ -f "$cache" ]; then
    local v
    v=$(sed -n 's/^LORVAK_MAX_SERIES:[A-Z]*=//p' "$cache"); [ -n "$v" ] && MAX_SERIES=$v
    v=$(sed -n 's/^LORVAK_MAX_YEAR:[A-Z]*=//p' "$cache"); [ -n "$v" ] && MAX_YEAR=$v
    v=$(sed -n 's/^LORVAK_MAX_FILES:[A-Z]*=//p' "$cache"); [ -n "$v" ] && MAX_FILES=$v
  fi
  export MAX_SERIES MAX_YEAR MAX_FILES
}

# for_build FILE: the expected text for this build.
#  - The start-up line of capacities becomes the build's.
#  - @NAME@, @NAME+K@ or @NAME-K@ (NAME one of MAX_SERIES, MAX_YEAR,
#    MAX_FILES) becomes that number; with :W before the closing @, in a field
#    of width W (the program writes capacities as I4: stars when too wide).
#  - A line "@each N=1..NAME@TEXT" stands for NAME lines of TEXT, with @N@
#    the line's number and "@col C@" spaces up to column C.
for_build() {
  if [ "$MAX_SERIES$MAX_YEAR$MAX_FILES" = 100210050 ] && ! grep -qaE '@(MAX_|each )' "$1"; then
    cat "$1"
    return
  fi
  perl -pe '
    sub field { my ($v, $w) = @_; !$w ? $v : length($v) > $w ? "*" x $w : sprintf("%${w}d", $v) }
    sub pad { my ($c, $at) = @_; " " x ($c > $at ? $c - $at : 0) }
    if (s{^\@each N=1\.\.(MAX_SERIES|MAX_YEAR|MAX_FILES)\@(.*)\n}{}) {
      my ($count, $text) = ($ENV{$1}, $2);
      for my $n (1 .. $count) {
        (my $line = $text) =~ s{\@N\@}{$n}g;
        1 while $line =~ s{\@col (\d+)\@}{pad($1, $-[0])}e;
        $_ .= "$line\n";
      }
    }
    s{^ Mx series=  100 Mx age= 2100 Mx input files=   50$}{ Mx series= \@MAX_SERIES:4\@ Mx age= \@MAX_YEAR:4\@ Mx input files= \@MAX_FILES:4\@};
    s{\@(MAX_SERIES|MAX_YEAR|MAX_FILES)([+-]\d+)?(?::(\d+))?\@}{field($ENV{$1} + ($2 // 0), $3)}ge;
' "$1"
}
