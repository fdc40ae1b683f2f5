#pragma once
// The style sheet inside the HTML pages, for the screen and for A4 paper.
inline constexpr char16_t HtmlStyle[] = uR"(
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 11pt;
       margin: 1.5em; color: #000; background: #fff; }
h1 { font-size: 18pt; margin: 0 0 0.3em; }
h2 { font-size: 15pt; margin: 1.2em 0 0.4em; border-bottom: 2px solid #3f6fb5; }
h3 { font-size: 12pt; margin: 1em 0 0.3em; }
h4 { font-size: 10pt; margin: 0.8em 0 0.2em; }
/* A name made long on purpose wraps instead of widening the page. */
h1, h2, h3, h4, p, li, td { overflow-wrap: anywhere; }
td.date, td.score, td.seconds, td.mark, td.points, td.answered { overflow-wrap: normal; }
nav ul { list-style: none; padding: 0; margin: 0.5em 0; }
nav li { display: inline-block; margin-right: 1em; }
.notice { border: 2px solid #b33; background: #fdeeee; padding: 0.4em 0.8em; }
.summary { display: flex; flex-wrap: wrap; gap: 2em; align-items: flex-end; margin-bottom: 0.8em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 2px 6px; vertical-align: top; }
thead th { background: #e6edf7; }
table.figures th { text-align: left; font-weight: normal; background: none; }
table.pupils, table.tasks, table.answers, table.not-read { width: 100%; table-layout: fixed; }
table.pupils col.no { width: 2.6em; }
table.pupils col.name { width: 30%; }
table.pupils col.date { width: 6.2em; }
table.pupils col.computer { width: 16%; }
table.pupils col.score, table.pupils col.seconds { width: 5em; }
table.pupils col.mark { width: 5.6em; }
table.pupils th { font-size: 8.5pt; }
td.no, td.note { white-space: nowrap; }
td.no, td.score, td.seconds, td.mark, td.last, td.best, td.line, td.place, td.answered,
td.points, td.tested { text-align: right; }
td.last, td.best, td.mark { font-weight: bold; }
tbody.pupil { border-top: 2px solid #666; }
tbody.absent td { color: #666; }
tr.left td { background: #fff6e0; }
td.note { font-size: 9pt; }
span.flag { display: block; font-size: 8.5pt; color: #a30; }
table.tasks th:nth-child(1), table.answers th:nth-child(1) { width: 5.5em; }
table.tasks th:nth-child(3) { width: 6em; }
table.tasks th:nth-child(4) { width: 5.5em; }
table.tasks th:nth-child(5) { width: 9em; }
table.answers th:nth-child(3), table.answers th:nth-child(4) { width: 22%; }
table.answers th:nth-child(5) { width: 4.5em; }
td.share { position: relative; text-align: right; }
td.share span.bar { position: absolute; left: 0; top: 15%; height: 70%; background: #c9d8ef;
                    z-index: -1; }
td.share.low span.bar { background: #f0c2c2; }
tr.lost td { background: #fdeeee; }
table.answers td:nth-child(1), table.answers td:nth-child(5) { text-align: right; }
table.answers td:nth-child(3), table.answers td:nth-child(4) { white-space: pre-wrap; }
table.answers td.right { color: #1d5c1d; }
h3 span.pupil-line { font-weight: normal; }
/* The try whose mark the lesson takes. */
tr.counts td.mark::after { content: " ✓"; font-weight: normal; color: #1d5c1d; }
div.scroll { overflow-x: auto; }
table.grid td, table.grid th { text-align: center; white-space: nowrap; overflow-wrap: normal; }
table.grid td.name { text-align: left; white-space: nowrap; }
table.grid td.missed { color: #999; }
table.grid th.day { font-size: 8.5pt; font-weight: normal; }
table.grid caption { text-align: left; font-weight: bold; font-size: 10pt; margin: 0.6em 0 0.2em; }
p.legend, p.source { font-size: 9pt; color: #333; margin: 0.3em 0 0.5em; }
svg.chart text { font-size: 10px; fill: #000; }
figure { margin: 0; }
figcaption { font-size: 9pt; color: #333; }
article.block { margin-bottom: 1em; }
article.cut h3 { color: #a30; }
p.line { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 9pt;
         margin: 0.2em 0; white-space: pre-wrap; }
/* A year's pages run long: the browser lays out only the sections in view. */
section.class, section.protocol, section.lesson { content-visibility: auto;
  contain-intrinsic-size: auto 40em; }
a.back { font-size: 9pt; font-weight: normal; }
@page { size: A4; margin: 12mm; }
@media print {
  body { margin: 0; font-size: 9pt; }
  nav, a.back, span.protocols, section.lessons { display: none; }
  body { font-size: 8.5pt; }
  th, td { padding: 0 3px; line-height: 1.12; }
  p.legend { font-size: 7pt; margin: 0.1em 0 0.2em; }
  h1 { font-size: 13pt; } h2 { font-size: 12pt; margin-top: 0; } h3 { font-size: 10pt; }
  svg.chart { height: 60px; width: auto; }
  .summary { margin-bottom: 0.3em; }
  table.tasks { font-size: 7pt; }
  table.tasks th:nth-child(1) { width: 4.2em; }
  table.tasks th:nth-child(3) { width: 6em; }
  table.tasks th:nth-child(4), table.tasks th:nth-child(5) { width: 5em; }
  h3, h4 { margin: 0.4em 0 0.15em; }
  h1 { margin-bottom: 0; }
  p.made { margin: 0.2em 0; }
  span.flag { font-size: 7.5pt; }
  section.class, section.annex { break-before: page; content-visibility: visible; }
  section.class:first-of-type { break-before: auto; }
  /* A class's lessons' page: a lesson a sheet of paper. */
  section.lesson + section.lesson { break-before: page; }
  section.lesson { content-visibility: visible; }
  tbody.pupil, tr, article, .summary, h2, h3 { break-inside: avoid; }
  h2, h3, h4 { break-after: avoid; }
  thead { display: table-header-group; }
  a { color: inherit; text-decoration: none; }
  thead th { background: none; }
  td.share span.bar, tr.left td, tr.lost td { print-color-adjust: exact; }
}
)";
