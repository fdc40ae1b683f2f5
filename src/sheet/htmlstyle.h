#pragma once
// The style sheet inside the HTML page, for the screen and for A4 paper.
inline constexpr char16_t HtmlStyle[] = uR"(
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 11pt;
       margin: 1.5em; color: #000; background: #fff; }
h1 { font-size: 18pt; margin: 0 0 0.3em; }
h2 { font-size: 15pt; margin: 1.2em 0 0.4em; border-bottom: 2px solid #3f6fb5; }
h3 { font-size: 12pt; margin: 1em 0 0.3em; }
h4 { font-size: 10pt; margin: 0.6em 0 0.2em; font-weight: normal; color: #333; }
nav ul { list-style: none; padding: 0; margin: 0.5em 0; }
nav li { display: inline-block; margin-right: 1em; }
.notice { border: 2px solid #b33; background: #fdeeee; padding: 0.4em 0.8em; }
.summary { display: flex; flex-wrap: wrap; gap: 2em; align-items: flex-end; margin-bottom: 0.8em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 2px 6px; vertical-align: top; }
thead th { background: #e6edf7; }
table.figures th { text-align: left; font-weight: normal; background: none; }
td.no, td.score, td.seconds, td.mark, td.last, td.best, td.line { text-align: right; }
td.last, td.best { font-weight: bold; }
td.date, td.computer { white-space: nowrap; }
tbody.pupil { border-top: 2px solid #666; }
tbody.absent td { color: #666; }
td.note { font-size: 9pt; }
svg.chart text { font-size: 10px; fill: #000; }
figure { margin: 0; }
figcaption { font-size: 9pt; color: #333; }
pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 9pt;
      white-space: pre-wrap; margin: 0; padding: 0.3em 0.5em; background: #f4f4f4; }
article.cut pre { background: #fdeeee; }
/* A year's protocols run to tens of megabytes: the browser lays out only
   the sections in view. */
section.class, section.protocol { content-visibility: auto; contain-intrinsic-size: auto 40em; }
a.back { font-size: 9pt; font-weight: normal; margin-left: 0.5em; }
p.source { font-size: 9pt; color: #333; margin: 0 0 0.5em; }
@page { size: A4; margin: 12mm; }
@media print {
  body { margin: 0; font-size: 9.5pt; }
  nav, a.back { display: none; }
  section.class, section.annex { break-before: page; }
  section.class:first-of-type { break-before: auto; }
  tbody.pupil, tr, article, .summary, h2, h3 { break-inside: avoid; }
  h2, h3, h4 { break-after: avoid; }
  thead { display: table-header-group; }
  a { color: inherit; text-decoration: none; }
  thead th { background: none; }
}
)";
