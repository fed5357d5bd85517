// One permission screen: it asks the service whether its condition holds and,
// when it does not, shows the user how to grant it.
#pragma once

#include <json/json.h>

#include <QWidget>

#include <string>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QuorMessageSheet;
class QuorVerticalScrollArea;

// The base of the three screens. A screen asks with slotCheckComplete(); the
// reply addressed to it arrives through the hub and goes to checkComplete(),
// which emits sigIsComplete() when the condition holds and sigNotComplete(this)
// when it does not. Requests that cannot reach the service are retried by the
// client manager, so a screen only ever sees answers. GUI thread only.
class PrivilegeWidget : public QWidget {
  Q_OBJECT

 public:
  // Connects the screen's requests to the hub and the hub's answers to the
  // screen. Builds no layout: each derived constructor builds its own.
  explicit PrivilegeWidget(QWidget* parent = nullptr);
  ~PrivilegeWidget() override;

  const std::string& subAction() const { return subAction_; }
  // True once a reply addressed to this screen has been handled.
  bool answered() const { return answered_; }

 signals:
  void sigIsComplete();
  void sigNotComplete(QWidget* page);
  void sigQueryService(const QObject* sender, const Json::Value& request);

 public slots:
  // Sends {"action": "get_privilege_status", "sub_action": <own>}.
  void slotCheckComplete();
  // Ignores replies of other senders; hands a reply of the own sub-action to
  // checkComplete(), then marks the screen as answered.
  void slotQueryServiceDone(const QObject* sender, const Json::Value& reply);
  // Shows the "not activated" sheet over the screen, once the screen has been
  // answered before (so a screen's first failure shows it without the sheet).
  // Returns when the sheet is closed.
  void slotShowSetupIncompleteMsg();

 protected:
  // Decides on a reply of the own sub-action. A reply that is not an object or
  // lacks a member counts as a failed check.
  virtual void checkComplete(const Json::Value& reply) = 0;
  // The screen's content: title, descriptions, picture and steps.
  virtual QWidget* createScrollContent() = 0;

  void setSubAction(std::string&& subAction) { subAction_ = std::move(subAction); }

  // The row with the "Continue" button, which asks again. Also shows the
  // incomplete-setup sheet on every later failure of this screen. Owned by the
  // caller's layout.
  QHBoxLayout* createButtonLayout();
  // One numbered step, with `text` (may be null) beside the number.
  QHBoxLayout* createStepLayout(int number, QLabel* text);
  // A scroll area around createScrollContent().
  QuorVerticalScrollArea* createScrollArea();

  // Parts shared by the three screens' contents.
  // The content widget and its vertical layout, with the title label.
  QWidget* createContent(int titleId, QVBoxLayout** layout);
  // A rich-text description (line height 24, word wrap); `width` 0 leaves it free.
  QLabel* createDescription(const QString& text, int width = 0);
  // The picture-and-steps row; the steps column is returned through `steps`.
  QHBoxLayout* createPictureRow(const QString& image, QVBoxLayout** steps);
  // A small grey note (line height 20, links opened).
  QLabel* createNote(const QString& text);
  // The screen's own layout: the scroll area, then `buttons` when not null.
  void layOut(QHBoxLayout* buttons);

  // `text` wrapped in the scaled line-height div of the screens.
  static QString lineHeight(const QString& text, int px = 24);

 private:
  QuorMessageSheet* incompleteSheet_ = nullptr;
  bool answered_ = false;
  std::string subAction_;
};

// Text of a link inside a step: colour and decoration of the screens' links.
QString privilegeLinkColour();
QString privilegeNoteColour();
// True when `reply` is an object whose member `key` is the boolean true.
bool privilegeFlag(const Json::Value& reply, const char* key);
