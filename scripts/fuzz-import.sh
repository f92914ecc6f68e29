#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build/fuzz and runs each for a bounded time: the HTML
# import on a copy of the seed pages in tests/data/html (so inputs it finds never land in the source tree),
# then the area markup from an empty corpus, then the project-file reader and the property-list reader on
# copies of their seed files.
# Usage: scripts/fuzz-import.sh [seconds]   (default 30, for each target). Exits non-zero on a crash, a hang
# or a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
build=build/fuzz

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-4}"

mkdir -p "$build/corpus" "$build/markup-corpus" "$build/project-corpus" "$build/plist-corpus" "$build/artifacts"
cp tests/data/html/*.html "$build/corpus/"
cp fuzz/seeds/project/* "$build/project-corpus/"
cp fuzz/seeds/plist/* "$build/plist-corpus/"

"$build/fuzz_HtmlImport" "$build/corpus" \
    -dict=fuzz/html.dict \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/artifacts/" -print_final_stats=1

"$build/fuzz_AreaMarkup" "$build/markup-corpus" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix="$build/artifacts/markup-" -print_final_stats=1

"$build/fuzz_ProjectFile" "$build/project-corpus" \
    -dict=fuzz/project.dict \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/artifacts/project-" -print_final_stats=1

"$build/fuzz_PropertyList" "$build/plist-corpus" \
    -dict=fuzz/plist.dict \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/artifacts/plist-" -print_final_stats=1
