#!/usr/bin/env bash
# The sheet as the teacher prints it, from headless chromium to A4 paper:
# each class's lesson on a page of its own, its last column whole, no
# protocol printed, and a name made long on purpose wrapping in its cell
# instead of shrinking the print; a class's lessons' page a lesson a page,
# and its protocols' page with the right answers' column whole. Needs chromium and poppler-utils; skipped
# (77) without them.
#   tst_sheetprint.sh VORNALY_SHEET
set -uo pipefail
sheet=$1
for tool in chromium pdfinfo pdftotext iconv; do
    command -v "$tool" >/dev/null || { echo "SKIP: needs $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp1251() { iconv -f UTF-8 -t CP1251; }
run() { # pupil line, stamp, score, seconds, mark: its results line and its block
    printf '%s %s; бал:%s з 20; час:%s з 600; адзнака:%s\r\n' "$@" | cp1251 >>"$work/class/klas-1"
    {
        printf -- '------------------------------------------\r\n%s\r\nЗаданне 2\r\n' "$1"
        printf 'Модуль вектара а роўны 4. Якім будзе модуль здабытку вектара а на лік 2? '
        printf 'Для адказу ўвядзіце цэлы лік.\r\nАдказ\r\n7\r\nБал: 0 з 3\r\n'
        printf '%s %s klas-1. Адзнака %s. Балы %s. Час %s секунд.\r\n \r\n' "$1" "$2" "$5" "$3" "$4"
    } | cp1251 >>"$work/class/Protokol"
}
mkdir -p "$work/class" "$work/out"
long=$(printf 'Ш%.0s' $(seq 400))
{
    for p in $(seq 25); do printf 'Вучань %s\r\n' "$p"; done
} | cp1251 >"$work/class/9a.kl"
printf 'Коваль Ганна\r\nМароз Андрэй\r\n' | cp1251 >"$work/class/9b.kl"
for p in $(seq 25); do
    ((p % 6 == 0)) && continue # absent
    run "Вучань $p (9a)" "2026-3-5 9:$p" $((p % 21)) 400 $((p % 11))
    ((p % 4 == 0)) && run "Вучань $p (9a)" "2026-3-5 10:$p" 20 300 10 # tried again
done
run "Вучань 1 (9a)" "2026-3-6 9:1" 15 300 8 # the next lesson
run "Вучань 2 (9a)" "2026-3-6 9:2" 11 300 6
run "Коваль Ганна (9b)" "2026-3-5 11:5" 12 333 6
run "Пятроў $long (9a)" "2026-3-5 9:40" 17 412 9

"$sheet" -o "$work/out" "$work/class" >/dev/null || fail "the sheet was not made"
chromium --headless=new --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
    --no-pdf-header-footer --print-to-pdf="$work/sheet.pdf" "file://$work/out/sheet.html" \
    >/dev/null 2>&1
[[ -s $work/sheet.pdf ]] || { fail "chromium printed nothing"; exit 1; }

pages=$(pdfinfo "$work/sheet.pdf" | awk '/^Pages:/ {print $2}')
size=$(pdfinfo "$work/sheet.pdf" | awk '/^Page size:/ {print $3 "x" $5}')
[[ $size == 594.96x841.92 ]] || fail "the paper is $size points, not A4 portrait"
# 9a, 9b, the pupils in no class list, and what was not read: a page each.
((pages == 4)) || fail "$pages pages instead of 4"
page() { pdftotext -f "$1" -l "$1" -layout "$work/sheet.pdf" - 2>/dev/null; }
first=$(page 1)
grep -q "Клас 9a" <<<"$first" || fail "page 1 is not class 9a's"
grep -q "Заўвага" <<<"$first" || fail "the last column of 9a is cut off"
grep -q "Вучань 25" <<<"$first" || fail "the last pupil of 9a is not on its page"
grep -q "няма выніку" <<<"$first" || fail "the absent pupils are not said so"
grep -q "Клас 9b" <<<"$(page 2)" || fail "page 2 is not class 9b's"
for p in $(seq "$pages"); do
    grep -q "пратаколы класа\|Правільны адказ" <<<"$(page "$p")" && fail "page $p prints protocols"
done
# Printed at its size: the heading of the long name's page stands as tall as
# on a page without it (a print shrunk to fit would make it smaller).
height() { # the height of the first word $2 on page $1, in points
    pdftotext -f "$1" -l "$1" -bbox "$work/sheet.pdf" - 2>/dev/null |
        awk -v w="$2" '$0 ~ ">" w "<" { split($0, a, "\""); print int(a[8] - a[4]); exit }'
}
plain=$(height 1 "Клас")
shown=$(height 3 "Вучні,")
[[ -n $plain && -n $shown ]] && ((plain >= 12 && shown >= plain)) ||
    fail "the page with the long name is printed smaller ($shown against $plain points)"

# The lessons' page of 9a: a lesson a page, newest first, each with its last column.
print_pdf() { # page, pdf
    chromium --headless=new --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
        --no-pdf-header-footer --print-to-pdf="$2" "file://$work/out/$1" >/dev/null 2>&1
    [[ -s $2 ]] || fail "chromium printed nothing of $1"
}
print_pdf sheet-lessons-1.html "$work/lessons.pdf"
lessons=$(pdfinfo "$work/lessons.pdf" | awk '/^Pages:/ {print $2}')
((lessons == 2)) || fail "the lessons' page prints $lessons pages instead of 2"
lesson() { pdftotext -f "$1" -l "$1" -layout "$work/lessons.pdf" - 2>/dev/null; }
grep -q "Урок 06.03.2026" <<<"$(lesson 1)" || fail "the newest lesson is not first"
grep -q "Урок 05.03.2026" <<<"$(lesson 2)" || fail "the first lesson is not on the second page"
for p in 1 2; do
    grep -q "Заўвага" <<<"$(lesson "$p")" || fail "the last column of lesson page $p is cut off"
done
# The protocols: the right answer and the points stand whole beside the pupil's answer.
print_pdf sheet-protocols-1.html "$work/protocols.pdf"
protocols=$(pdftotext -layout "$work/protocols.pdf" - 2>/dev/null)
# The pupil typed 7; the task bank's right answer is 8.
grep -q "Правільны адказ" <<<"$protocols" && grep -Eq "2\.1 .* 7 +8 +0 *з *3" <<<"$protocols" ||
    fail "the protocols print without their right answers or points"
((failures == 0)) && echo "PASS: the sheet prints a class a page on A4, its lessons a lesson a page"
((failures == 0))
