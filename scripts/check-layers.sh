#!/usr/bin/env bash
# Checks that includes under src/ run only downwards through the layers:
#   records, config            the ground floor
#   llm, store, storage        model clients, stores, storage providers
#   plugin_packages            on that floor too: the package code both plugin
#                              kinds share; it includes only the ground floor,
#                              itself and src/llm's downloader (LLMDownloader,
#                              CurlTls, TransferUrlPolicy), so storage and
#                              folder_structures can both use it one way
#   categorize, content, routing, folder_structures
#   analysis                   the analysis run
#   headless, ui, updates      the two front ends
#   app                        the program
# A folder may include its own layer and every layer below it, never one
# above; ui and updates never include app; Qt Widgets headers appear only in
# ui, updates and app. A folder's heavy internals (a header that brings in
# the llama.cpp runtime's own headers) are included from another folder only
# by the files that build on that runtime, listed in runtime_builders: a
# check by file name or extension takes its answer from config/FileFamily
# instead. Prints each offending line and exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A level=(
    [records]=0 [config]=0
    [llm]=1 [store]=1 [storage]=1 [plugin_packages]=1
    [categorize]=2 [content]=2 [routing]=2 [folder_structures]=2
    [analysis]=3
    [headless]=4 [ui]=4 [updates]=4
    [app]=5
)

qt_widgets_dir=""
for candidate in /usr/include/x86_64-linux-gnu/qt6/QtWidgets /usr/include/qt6/QtWidgets; do
    if [ -d "$candidate" ]; then qt_widgets_dir="$candidate"; break; fi
done
declare -A widget_header=()
if [ -n "$qt_widgets_dir" ]; then
    for header in "$qt_widgets_dir"/Q*; do
        name=$(basename "$header")
        case "$name" in *.h) continue ;; esac
        widget_header[$name]=1
    done
fi

# The files outside a heavy header's folder that construct or drive what it
# declares.
declare -A runtime_builders=(
    [src/analysis/LlmClientFactory.cpp]=1
    [src/ui/benchmark/BenchmarkTestHooks.hpp]=1
    [src/ui/benchmark/BenchmarkTextChecks.cpp]=1
    [src/content/VisualGpuPreflight.cpp]=1
    [src/content/LlavaImageAnalyzerLoading.cpp]=1
)
declare -A heavy_header=()
while IFS= read -r -d '' header; do
    if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(ggml[^>]*|llama|mtmd[^>]*)\.h>' "$header"; then
        heavy_header[${header#src/}]=1
    fi
done < <(find src -type f \( -name '*.hpp' -o -name '*.h' \) -print0)

failures=0
report() { printf '%s\n' "$1"; failures=$((failures + 1)); }

while IFS= read -r -d '' file; do
    rel=${file#src/}
    folder=${rel%%/*}
    [ -n "${level[$folder]+x}" ] || { report "$file: folder '$folder' has no layer in scripts/check-layers.sh"; continue; }
    own=${level[$folder]}
    line_no=0
    while IFS= read -r line; do
        line_no=$((line_no + 1))
        [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
        target=${BASH_REMATCH[2]}
        if [ "${BASH_REMATCH[1]}" = '"' ] && [[ "$target" == */* ]]; then
            target_folder=${target%%/*}
            if [ -n "${level[$target_folder]+x}" ]; then
                if [ "${level[$target_folder]}" -gt "$own" ]; then
                    report "$file:$line_no: $folder includes upwards from $target_folder: $line"
                elif [ "$target_folder" = app ] && [ "$folder" != app ]; then
                    report "$file:$line_no: only the program includes app: $line"
                elif [ "$own" -eq 0 ] && [ "$target_folder" != records ] && [ "$target_folder" != config ]; then
                    report "$file:$line_no: the ground floor includes another folder: $line"
                elif [ "$folder" = plugin_packages ] && [ "${level[$target_folder]}" -ne 0 ] &&
                     [ "$target_folder" != plugin_packages ] &&
                     [ "$target" != llm/LLMDownloader.hpp ] && [ "$target" != llm/CurlTls.hpp ] \
                     && [ "$target" != llm/TransferUrlPolicy.hpp ]; then
                    report "$file:$line_no: plugin_packages includes more than the ground floor and the downloader: $line"
                elif [ "$own" -eq 4 ] && [ "${level[$target_folder]}" -eq 4 ] && [ "$folder" = headless ] &&
                     [ "$target_folder" != headless ]; then
                    report "$file:$line_no: headless includes a window folder: $line"
                elif [ -n "${heavy_header[$target]+x}" ] && [ "$target_folder" != "$folder" ] &&
                     [ -z "${runtime_builders[$file]+x}" ]; then
                    report "$file:$line_no: includes $target_folder's runtime internals without building on them: $line"
                fi
            fi
        fi
        case "$folder" in ui|updates|app) continue ;; esac
        header=${target#QtWidgets/}
        if [[ "$target" == QtWidgets/* ]] || [ -n "${widget_header[$header]+x}" ]; then
            report "$file:$line_no: Qt Widgets header outside the window folders: $line"
        fi
    done < "$file"
done < <(find src -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.c' -o -name '*.mm' \) -print0 | sort -z)

if [ "$failures" -gt 0 ]; then
    printf 'layering check: %d offending line(s)\n' "$failures" >&2
    exit 1
fi
echo "layering check: passed"
