/*
 * Builds the About window. An upper column holds the icon, the two names and the version, centred.
 * A divider follows, then a lower column with the terms and privacy links and a legal notice. Each
 * link's address comes from WizardSettings and is kept in links_, keyed by its label;
 * slotOpenBrowser() looks it up from the clicked sender.
 */
#include "window/about-window-container.h"

#include <QDate>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "common/display-helpers.h"
#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "quorkit/link-label.h"
#include "quorkit/style-manager.h"
#include "settings/wizard-settings.h"
#include "strings/str-table.h"

namespace {

// One centred label in a named style, with a fixed height that dpiScaled scales.
QLabel* centredLabel(const QString& text, const char* style, int height, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(getStyleSheet(QLatin1String(style)));
  label->setAlignment(Qt::AlignCenter);
  label->setFixedHeight(dpiScaled(height));
  return label;
}

}  // namespace

// Built only from literals after text 101, so it always reads as text 101, a colon, then
// 1.0.0-0256.
QString AboutWindowContainer::versionText() {
  return QStringLiteral("%1: %2.%3.%4-%5")
      .arg(StrTable::LoadStr(101), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
           QStringLiteral("0256"));
}

AboutWindowContainer::AboutWindowContainer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AboutWindow"));
  setStyleSheet(getStyleSheet(QStringLiteral("about_window")));
  setWindowTitle(StrTable::LoadStr(175));
  setWindowIcon(QIcon(getGlobalImage(QStringLiteral("icn_recovery_tool"), 0)));
  // A separate fixed-size dialog, kept on top, with a title bar, system menu and close button.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

  auto* image = new QLabel(this);
  image->setPixmap(scaledPixmap(getGlobalImage(QStringLiteral("app_img"), 0), 64));
  image->setAlignment(Qt::AlignCenter);
  image->setFixedSize(dpiScaled(64), dpiScaled(64));

  QLabel* name = centredLabel(QStringLiteral("Corvessa"), "about_app_name", 28, this);
  QLabel* shortName = centredLabel(StrTable::LoadStr(171), "about_app_name_short", 24, this);
  QLabel* version = centredLabel(versionText(), "about_version", 20, this);

  auto* linkRow = new QHBoxLayout;
  linkRow->setSpacing(dpiScaled(20));
  linkRow->addStretch(1);
  // The addresses are read while the window is built, so settings loaded after that are not seen
  // here.
  const std::pair<int, QString> legal[] = {{100, WizardSettings::termsOfServiceUrl()},
                                           {31, WizardSettings::privacyStatementUrl()}};
  for (const auto& [textId, address] : legal) {
    auto* link = new LinkLabel(StrTable::LoadStr(textId), this);
    link->setStyleSheet(getStyleSheet(QStringLiteral("about_link_label")));
    link->setFixedHeight(dpiScaled(20));
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    // The font is always underlined, so the label's own hover underline is turned off.
    link->setHoverUnderline(false);
    link->setHyperLink(address);
    links_.insert(link, address);
    connect(link, &LinkLabel::clicked, this, &AboutWindowContainer::slotOpenBrowser);
    linkRow->addWidget(link);
  }
  linkRow->addStretch(1);

  // Text 318 takes the current year, as read when the window is built.
  QLabel* notice = centredLabel(StrTable::LoadStr(318).arg(QDate::currentDate().year()), "about_legal_notice", 20,
                                this);

  auto* upper = new QVBoxLayout;
  upper->setContentsMargins(dpiScaled(36), 0, dpiScaled(36), 0);
  upper->setSpacing(0);
  upper->addWidget(image, 0, Qt::AlignHCenter);
  upper->addSpacing(dpiScaled(8));
  upper->addWidget(name);
  upper->addWidget(shortName);
  upper->addWidget(version);

  auto* lower = new QVBoxLayout;
  lower->setContentsMargins(dpiScaled(36), 0, dpiScaled(36), 0);
  lower->setSpacing(0);
  lower->addLayout(linkRow);
  lower->addSpacing(dpiScaled(6));
  lower->addWidget(notice);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet(DPIinfo::getScaledStyleSheet(QStringLiteral("QFrame { color: rgba(171,181,194,0.20);}")));

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(dpiScaled(24), dpiScaled(24), dpiScaled(24), dpiScaled(36));
  layout->addLayout(upper);
  layout->addSpacing(dpiScaled(6));
  layout->addWidget(line);
  layout->addSpacing(dpiScaled(16));
  layout->addLayout(lower);
}

void AboutWindowContainer::slotOpenBrowser() {
  // When the slot is called directly, sender() is null or of another type; neither that case nor a
  // label missing from links_ opens anything.
  auto* link = qobject_cast<LinkLabel*>(sender());
  if (link && links_.contains(link)) QDesktopServices::openUrl(QUrl(links_.value(link)));
}
