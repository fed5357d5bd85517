/*
 * Formats byte counts, scales lengths and pixmaps by the kit's DPI factors, and reformats
 * certificate dates. It also masks widgets to rounded shapes and, for Russian only, breaks long
 * rich text with <br> at blanks. The functions share no state beyond function-local static regular
 * expressions.
 */
#include "common/display-helpers.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QRegion>
#include <QRegularExpression>
#include <QWidget>

#include <cstring>
#include <ctime>
#include <vector>

#include "quorkit/dpi-info.h"
#include "quorkit/quor-locale.h"

void bytesToHumanReadable(unsigned long long bytes, std::pair<QString, QString>& out, bool decimal) {
  static const char* const kUnits[] = {"TB", "GB", "MB", "KB"};
  const double base = decimal ? 1000.0 : 1024.0;
  // Units are tried from the largest down: i = 0 divides by base⁴ (TB) through i = 3 by base (KB),
  // and the first divisor not above bytes wins. Example, decimal 1234567: 10¹² and 10⁹ are
  // skipped, 10⁶ fits, and 1.234567 prints as "1.235".
  for (int i = 0; i < 4; ++i) {
    double power = 1;
    for (int k = 0; k < 4 - i; ++k) power *= base;
    const auto divisor = static_cast<unsigned long long>(power);
    if (divisor > bytes) continue;
    static const QRegularExpression trailingZeros(QStringLiteral("0+$"));
    static const QRegularExpression trailingPoint(QStringLiteral("\\.$"));
    QString number = QString::number(static_cast<double>(bytes) / static_cast<double>(divisor), 'f', 3);
    // The zeros go first, then a lone point: "2.000" becomes "2." and then "2", while "1.500"
    // becomes "1.5".
    number.remove(trailingZeros).remove(trailingPoint);
    out = {number, QString::fromLatin1(kUnits[i])};
    return;
  }
  // Below one base step, under 1000 or 1024, the count stays whole with the unit "Bytes".
  out = {QString::number(bytes), QStringLiteral("Bytes")};
}

void bytesToHumanReadable(unsigned long long bytes, QString& out, bool decimal) {
  std::pair<QString, QString> parts;
  bytesToHumanReadable(bytes, parts, decimal);
  out = parts.first + ' ' + parts.second;
}

void bytesToHumanReadable1000(unsigned long long bytes, QString& out) { bytesToHumanReadable(bytes, out, true); }

QString humanReadable1000(unsigned long long bytes) {
  QString text;
  bytesToHumanReadable(bytes, text, true);
  return text;
}

int dpiScaled(int px) { return static_cast<int>(px * DPIinfo::getDPI()); }

QPixmap scaledPixmap(const QPixmap& pixmap, int size) { return scaledPixmap(pixmap, size, size); }

QPixmap scaledPixmap(const QPixmap& pixmap, int width, int height) {
  // Both factors multiply: a 16 px box at DPI factor 1.25 and device pixel ratio 2 asks for 40 px.
  const double factor = DPIinfo::getDPI() * DPIinfo::getDPR();
  return pixmap.scaled(static_cast<int>(width * factor), static_cast<int>(height * factor), Qt::KeepAspectRatio,
                       Qt::SmoothTransformation);
}

std::string convertDateFormat(const std::string& date) {
  struct tm parsed;
  // Zeroed so any fields the format does not set are 0 rather than stack leftovers. Text after the
  // year, such as " GMT", is left unread; only a failed parse returns the input.
  std::memset(&parsed, 0, sizeof(parsed));
  if (!strptime(date.c_str(), "%b %d %H:%M:%S %Y", &parsed)) return date;
  char buffer[32];
  if (std::strftime(buffer, sizeof(buffer), "%Y-%m-%d", &parsed) == 0) return date;
  return buffer;
}

void makeRoundWidget(QWidget* widget, int radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, widget->width(), widget->height()), radius, radius);
  widget->setMask(QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill));
}

QString generateManuallyWrapString(const QString& text, int width, const QFont& font) {
  // Every other language returns at once. For Russian, a text whose estimate (characters × average
  // character width) fits the width is also returned unchanged.
  if (QuorLocale::getInstance()->getDefaultLanguage() != QLatin1String("rus")) return text;
  const QFontMetrics metrics(font);
  const int average = metrics.averageCharWidth();
  if (width >= text.size() * average) return text;

  struct Tag {
    qsizetype start;
    qsizetype length;
  };
  std::vector<Tag> tags;
  static const QRegularExpression tagPattern(QStringLiteral("<[^>]*>"));
  for (auto it = tagPattern.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    tags.push_back({m.capturedStart(), m.capturedLength()});
  }
  QString out = text;
  size_t nextTag = 0;
  qsizetype start = 0;
  int counted = 0;
  int breaks = 0;
  while (true) {
    const qsizetype blank = text.indexOf(' ', start);
    if (blank < 0) break;
    // A blank inside a tag is part of the tag: skip past the tag.
    bool inTag = false;
    for (const Tag& t : tags) {
      // A blank strictly inside a tag restarts the search after that tag. A tag reaching the end
      // of the text ends the wrapping with what out holds so far.
      if (blank > t.start && blank < t.start + t.length) {
        if (t.start + t.length >= text.size()) return out;
        start = t.start + t.length;
        inTag = true;
        break;
      }
    }
    if (inTag) continue;
    int segment = static_cast<int>((blank - start + 1) * average);
    // Only the next unconsumed tag, and only when it lies wholly inside this segment, is
    // subtracted; nextTag then advances so each tag is deducted at most once.
    if (nextTag < tags.size() && tags[nextTag].start >= start && tags[nextTag].start + tags[nextTag].length <= blank) {
      segment -= static_cast<int>(tags[nextTag].length * average);
      ++nextTag;
    }
    // No break goes before the first word, and the word that overflows starts the new line's
    // count. Example "hello world again", average 10, width 100: "hello " counts 60, "world "
    // would make 120, so <br> goes before "world". The last word has no following blank and is
    // never measured.
    if (counted + segment > width && start > 0) {
      // Each earlier <br> shifted out by 4 characters, so index start of the original text sits at
      // start + 4 × breaks.
      out.insert(start + 4 * breaks, QStringLiteral("<br>"));
      ++breaks;
      counted = segment;
    } else {
      counted += segment;
    }
    start = blank + 1;
  }
  return out;
}

std::string i2s(unsigned long n) { return std::string(4 * n, ' '); }
