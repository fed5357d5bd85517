// Small display helpers that pages and widgets share: byte counts, pictures
// scaled for the screen, certificate dates, and a few helpers kept for pages
// that may want them. GUI thread only, unless said otherwise.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

#include <string>
#include <utility>

class QWidget;

// `bytes` as a number text and a unit ("Bytes", "KB", "MB", "GB", "TB"), in
// steps of 1000 when `decimal`, else 1024. The largest unit whose size is not
// above `bytes` is taken (no unit above "TB"); the number has at most three
// decimals, trailing zeros and a trailing point dropped. Thread-safe.
void bytesToHumanReadable(unsigned long long bytes, std::pair<QString, QString>& out, bool decimal);
// The same as one text: number, one blank, unit.
void bytesToHumanReadable(unsigned long long bytes, QString& out, bool decimal);
// The decimal form: 1234567 gives "1.235 MB".
void bytesToHumanReadable1000(unsigned long long bytes, QString& out);
// The decimal form as a value.
QString humanReadable1000(unsigned long long bytes);

// A length of the layouts: `px` device-independent pixels times the kit's DPI
// factor, truncated. Thread-safe.
int dpiScaled(int px);

// `pixmap` scaled smoothly, keeping its aspect ratio, into a box of `size`
// (or `width` by `height`) times the kit's DPI factor and device pixel ratio.
QPixmap scaledPixmap(const QPixmap& pixmap, int size);
QPixmap scaledPixmap(const QPixmap& pixmap, int width, int height);

// A certificate date such as "Jan  5 12:00:00 2026 GMT" as "2026-01-05"; text
// that does not parse is returned unchanged. Thread-safe.
std::string convertDateFormat(const std::string& date);

// Masks `widget` to a rounded rectangle of `radius`.
void makeRoundWidget(QWidget* widget, int radius);

// Only while the language is "rus" and `text` is wider than `width` in `font`:
// the text with "<br>" inserted before the words that would pass the width
// (markup tags are not counted); otherwise the text unchanged.
QString generateManuallyWrapString(const QString& text, int width, const QFont& font);

// 4 × n blanks. Thread-safe.
std::string i2s(unsigned long n);
