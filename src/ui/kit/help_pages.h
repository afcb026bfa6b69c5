#pragma once

#include <vector>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace kv {

// One page of the help: its title (the entry in the page list) and its rich text, drawn with
// pictures of the game at `picture_px` pixels for the larger pictures.
struct HelpPage {
    QString title;
    QString (*html)(int picture_px);
};

// The pages, in the order the popup shows them.
const std::vector<HelpPage>& help_pages();

// A page's rich text view. Pictures are named "kv:<key>@<pixels>" in the page's HTML and come
// from the images folder, scaled once to that size.
class HelpPageView : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HelpPageView(QWidget* parent = nullptr);

    // The image files of the pictures that pages may show, by key ("mage_blue" ...).
    static QString picture_file(const QString& key);
    static QStringList picture_keys();

  protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

// The help pages popup. It lies above everything its holder shows, dims it, and keeps mouse
// clicks from reaching it; the holder only shows it. Created hidden on the first page, and it
// keeps the page it showed last between showings. The pages' views are made when it is first
// shown, so a screen that never shows its help pays only for the frame and the titles.
class HowToPlayPopup : public QWidget {
    Q_OBJECT

  public:
    explicit HowToPlayPopup(QWidget* holder);

    // Shows the popup above the holder's other children, on the page it showed last.
    void show_popup();

    int page_count() const;
    int current_page() const;
    // Selects a page as a click on its title does.
    void select_page(int index);

    QPushButton* previous_button() const { return previous_; }
    QPushButton* next_button() const { return next_; }
    QPushButton* close_button() const { return close_; }
    QListWidget* page_titles() const { return titles_; }

    // Previous off on the first page, Next off on the last, both on elsewhere.
    void check_which_buttons_should_be_active();

    void on_previous_pressed();
    void on_next_pressed();
    void on_close_pressed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fit_to_holder();
    void apply_scale(double scale);
    // The page views, made on the first showing; until then only the titles exist.
    void make_pages();
    // Sets the pages' type and text for the current scale; nothing before they are made.
    void fill_pages();

    QPointer<QWidget> holder_;
    QFrame* card_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* page_number_ = nullptr;
    QListWidget* titles_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::vector<HelpPageView*> views_;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
    double scale_ = 0.0;
};

}  // namespace kv
