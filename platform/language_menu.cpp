// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include "platform/language.h"

namespace platform {

namespace {

// Each language is named in its own words, so that it reads in either.
class LanguageMenu final : public QMenu {
 public:
  explicit LanguageMenu(QWidget &owner) : QMenu(&owner) {
    setObjectName(QStringLiteral("LanguageMenu"));
    // The group is exclusive by default, so checking one language unchecks the other.
    auto *group = new QActionGroup(this);
    m_italian = addChoice(*group, QStringLiteral("Italiano"), Language::Italian);
    m_english = addChoice(*group, QStringLiteral("English"), Language::English);
    showLanguage();
  }
  Q_DISABLE_COPY_MOVE(LanguageMenu)

 private:
  QAction *addChoice(QActionGroup &group, const QString &name, Language language) {
    QAction *choice = addAction(name);
    choice->setCheckable(true);
    group.addAction(choice);
    // triggered() comes from the user's choice and not from setChecked(), so showLanguage() can
    // move the check mark without storing or switching anything.
    connect(choice, &QAction::triggered, this, [language] {
      storeLanguage(language);
      // Choosing the language already shown still stores it, but spares the windows a needless
      // round of LanguageChange events.
      if (language != currentLanguage()) setLanguage(language);
    });
    return choice;
  }

  void showLanguage() {
    // The title is looked up again on each call because it follows the language, while the two
    // choices keep their fixed names.
    setTitle(QCoreApplication::translate("LanguageMenu", "Lingua"));
    m_italian->setChecked(currentLanguage() == Language::Italian);
    m_english->setChecked(currentLanguage() == Language::English);
  }

  void changeEvent(QEvent *event) override {
    if (event->type() == QEvent::LanguageChange) showLanguage();
    QMenu::changeEvent(event);
  }

  QAction *m_italian = nullptr;
  QAction *m_english = nullptr;
};

}  // namespace

// The owner's destruction deletes the menu, and the returned action with it. Each call makes
// another menu, so call it once per owner rather than at every opening.
QAction *makeLanguageMenu(QWidget &owner) { return (new LanguageMenu(owner))->menuAction(); }

}  // namespace platform
