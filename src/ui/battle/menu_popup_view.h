#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kv {

struct MenuPopup;

// The battle's popup on screen: the battle menu or the end-of-battle result. It dims the
// battle beneath and keeps clicks from reaching it; what it shows comes from the engine.
class MenuPopupView : public QWidget {
    Q_OBJECT

  public:
    explicit MenuPopupView(QWidget* holder);

    void show_state(const MenuPopup& popup);

    QPushButton* return_to_town() const { return return_to_town_; }
    QPushButton* main_menu() const { return main_menu_; }
    QPushButton* quit() const { return quit_; }
    QPushButton* back_to_battle() const { return back_to_battle_; }
    QPushButton* help() const { return help_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void apply_scale();

    QWidget* card_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* secondary_ = nullptr;
    QPushButton* return_to_town_ = nullptr;
    QPushButton* main_menu_ = nullptr;
    QPushButton* quit_ = nullptr;
    QPushButton* back_to_battle_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kv
