/*
 * Builds the start page where the user picks the management console or the cloud service, and
 * drives the cloud sign-in. Start (or Return/Enter) records the choice: the console choice asks
 * the window for the next page at once, and the cloud choice opens a modal browser sheet and asks
 * the hub for the sign-in address. The hub later reports a token, which closes the sheet and
 * switches the session under a wizard mask. It then reports an auth result, which removes the mask
 * and either moves on or shows the error. validatePage() lets a forward step pass only after one
 * of those two paths.
 */
#include "pages/welcome-page.h"

#include <QButtonGroup>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "common/display-helpers.h"
#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "pages/quor-graphics-proxy-widget.h"
#include "quorkit/image-manager.h"
#include "quorkit/quor-mask.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "utility/wizard-utility.h"

WelcomePage::WelcomePage(QWidget* parent) : QWidget(parent) {
  intro_ = new QLabel(StrTable::LoadStr(199), this);
  QFont font(QStringLiteral("Noto Sans"));
  font.setPointSize(200);
  intro_->setFont(font);
  intro_->setWordWrap(true);
  intro_->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
  intro_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
  intro_->setFixedWidth(dpiScaled(780));

  management_ = new QuorRadioButton(QString(), this);
  cloud_ = new QuorRadioButton(QString(), this);
  // The button group makes the two cards exclusive, so checking one unchecks the other; with
  // management_ checked below, the console is the default choice.
  group_ = new QButtonGroup(this);
  for (QuorRadioButton* card : {management_, cloud_}) {
    card->setStyleSheet(getStyleSheet(QStringLiteral("ovx_radio_button")));
    card->setFixedSize(dpiScaled(780), dpiScaled(136));
    group_->addButton(card);
  }
  setRadioButtonLayout(management_, StrTable::LoadStr(179), StrTable::LoadStr(176), QStringLiteral("pmx"));
  setRadioButtonLayout(cloud_, StrTable::LoadStr(140), StrTable::LoadStr(165), QStringLiteral("tqx"));
  management_->setChecked(true);

  start_ = new QuorButton(StrTable::LoadStr(301), 0, this);
  start_->setFocusPolicy(Qt::StrongFocus);
  start_->setFixedSize(dpiScaled(100), dpiScaled(32));
  connect(start_, &QPushButton::clicked, this, &WelcomePage::slotAuthBtnClicked);
  auto* footbar = new QuorFootbar(this);
  footbar->setMargins(dpiScaled(24), dpiScaled(14), dpiScaled(24), dpiScaled(14));
  footbar->setFixedSize(dpiScaled(900), dpiScaled(60));
  footbar->pushRightWidget(start_);
  footbar->init();

  auto* cards = new QVBoxLayout;
  cards->setContentsMargins(dpiScaled(55), 0, dpiScaled(55), 0);
  cards->addWidget(management_, 0, Qt::AlignHCenter);
  cards->addSpacing(dpiScaled(12));
  cards->addWidget(cloud_, 0, Qt::AlignHCenter);

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addSpacing(dpiScaled(16));
  layout->addWidget(intro_, 0, Qt::AlignHCenter);
  layout->addSpacing(dpiScaled(16));
  layout->addLayout(cards);
  layout->addStretch(1);
  layout->addWidget(footbar);
  setFixedSize(dpiScaled(900), dpiScaled(471));

  // The hub relays the page's requests for the sign-in address and the token switch, and brings
  // back the token and the sign-in result.
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &WelcomePage::sigGetAuthURL, hub, &GlobalConnecter::sigGetAuthURL);
  connect(this, &WelcomePage::sigSwitchToken, hub, &GlobalConnecter::sigSwitchToken);
  connect(hub, &GlobalConnecter::sigGotTokenSuccess, this, &WelcomePage::slotGotTokenSuccess);
  connect(hub, &GlobalConnecter::sigAuthDone, this, &WelcomePage::slotAuthDone);
}

WelcomePage::~WelcomePage() = default;

// Lays the image and the title/description column inside the radio button itself, since the button
// was made with empty text; 32 margin + 72 image + 32 spacing + 612 texts + 32 margin make the
// 780-pixel card width.
void WelcomePage::setRadioButtonLayout(QuorRadioButton* button, const QString& title, const QString& description,
                                       const QString& imageName) {
  auto* row = new QHBoxLayout(button);
  row->setContentsMargins(dpiScaled(32), dpiScaled(32), dpiScaled(32), dpiScaled(32));
  row->setSpacing(dpiScaled(32));
  auto* image = new QLabel(button);
  image->setPixmap(getGlobalImage(imageName, 0));
  image->setAlignment(Qt::AlignCenter);
  image->setStyleSheet(getStyleSheet(QStringLiteral("img_radio_button")));
  image->setFixedSize(dpiScaled(72), dpiScaled(72));
  row->addWidget(image);

  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, dpiScaled(9), 0, dpiScaled(9));
  texts->setSpacing(dpiScaled(6));
  auto* titleLabel = new QLabel(title, button);
  titleLabel->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1_700")));
  titleLabel->setFixedWidth(dpiScaled(612));
  auto* descriptionLabel = new QLabel(description, button);
  descriptionLabel->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
  descriptionLabel->setFixedWidth(dpiScaled(612));
  texts->addWidget(titleLabel, 0, Qt::AlignLeft);
  texts->addWidget(descriptionLabel, 0, Qt::AlignLeft);
  row->addLayout(texts);
}

// The proxy takes the button into the new scene, and the scene is parented to the view, so
// deleting the view frees the scene and what it holds; the 790 by 146 view leaves 5 pixels around
// the 780 by 136 card.
QGraphicsView* WelcomePage::createGraphicsView(QuorRadioButton* button) {
  auto* scene = new QGraphicsScene;
  auto* proxy = new QuorGraphicsProxyWidget;
  proxy->setWidget(button);
  scene->addItem(proxy);
  auto* view = new QGraphicsView(scene);
  scene->setParent(view);
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setFixedSize(dpiScaled(790), dpiScaled(146));
  return view;
}

// managementChosen_ starts true, so the page passes before Start is ever pressed; after a cloud
// choice it passes only once slotAuthDone() has seen success.
bool WelcomePage::validatePage() { return managementChosen_ || signedIn_; }

// Return and Enter go through start_->click(), so the keyboard takes the same path as a mouse
// click; other keys reach QWidget.
void WelcomePage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    start_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void WelcomePage::slotAuthBtnClicked() {
  // The choice is read only here, when Start is pressed, not when a card is toggled.
  managementChosen_ = management_->isChecked();
  if (managementChosen_)
    emit sigChangeToNextPage();
  else
    startAuthing();
}

// Blocks in sheet_->exec() until hideAuthing() or Cancel closes the sheet, so slotAuthBtnClicked()
// returns only then.
void WelcomePage::startAuthing() {
  // The sheet is built once and reused on later attempts; the QPointer turns null if the sheet is
  // deleted, and it is then rebuilt.
  if (!sheet_) {
    // Covers the page's grandparent when it has one, else the page's top-level window.
    QWidget* over = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget() : window();
    sheet_ = new QuorMessageSheet(QuorMessageSheet::Information, over);
    sheet_->setText(StrTable::LoadStr(395), getStyleSheet(QStringLiteral("text_17px_grey_tier1")));
    sheet_->setInformativeText(StrTable::LoadStr(52), getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
    if (QPushButton* cancel = sheet_->button(QMessageBox::Cancel)) {
      cancel->setStyleSheet(getStyleSheet(QStringLiteral("component.cancel_button")));
      cancel->setText(StrTable::LoadStr(299));
      cancel->setFixedSize(dpiScaled(100), dpiScaled(32));
    }
    sheet_->setSpacing(10, 0, 0, 30);
    sheet_->setWidth(dpiScaled(480));
    sheet_->setLayoutMargins(24, 24, 24, 14);
  }
  // The dimming mask is laid on every opening, and the address request goes out before exec()
  // because exec() does not return until the sheet closes.
  QuorMask::createMask(sheet_, sheet_->parentWidget(), QColor(0, 0, 0, 153));
  emit sigGetAuthURL();
  sheet_->exec();
}

// Does nothing when no sheet was built; otherwise ends the sheet's exec(), which lets
// startAuthing() return.
void WelcomePage::hideAuthing() {
  if (sheet_) sheet_->quit();
}

// The token replaces the sheet with a wizard-wide mask that stays until slotAuthDone() hides it.
void WelcomePage::slotGotTokenSuccess() {
  hideAuthing();
  emit sigSwitchToken();
  WizardUtility::getInstance()->showMask(StrTable::LoadStr(106));
}

// Code 1 is the only success: it marks the page signed in before asking for the next page, so
// validatePage() lets that step through. Any other code still closes an open sheet and removes the
// mask, then shows the warning built from Recovery::toErrorMsg(code) and leaves the user on this
// page to try again.
void WelcomePage::slotAuthDone(uint64_t code, Json::Value userInfo) {
  Q_UNUSED(userInfo);
  hideAuthing();
  WizardUtility::getInstance()->hideMask();
  if (code == 1) {
    signedIn_ = true;
    emit sigChangeToNextPage();
    return;
  }
  showWarningMsg(StrTable::LoadStr(155), Recovery::toErrorMsg(code), parentWidget(), false);
}
