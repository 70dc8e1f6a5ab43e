#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picturebox.h"
#include "controls/shape.h"
#include "play/history.h"

class Announcer;
class QPushButton;

// The caption colour of an open category; black (0) marks a closed one.
constexpr Colour OpenColour = Rgb(80, 90, 250);

// The main window. Its controls hold the game's state that is not a number: which categories
// are open (caption colour), which dice are held (lamp picture), where the turn stands (the
// roll button). Its methods are split by what they do: layout.cpp, dicetray.cpp, turns.cpp,
// scorecard.cpp, buttons.cpp (the four buttons, Msg, SaveHiScore), endofgame.cpp, keys.cpp and
// accessibility.cpp.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The start-up: returns once the first game is open, or when the program is ending.
    void Form_Load();

    void SetAllStates(qint16 iIn);
    void ResetDisplay();
    void RollDice();
    void ResetScorecard();
    bool IsTheGameOver();
    void SetMousePointer();
    void NewGame();
    void RollTheDice();
    void SetDiceRoll(qint16 iIn);
    void IntroLEDs();
    void Whoaa(qint32 lIn);
    int SaveHiScore(const QString &sName, const QString &sScore); // the index of the entry
    // `sNews`, when given, is what a screen reader hears first of the window: the news told
    // just before it opened, which a screen reader drops for the window.
    void Msg(const QString &sIn, const QString &sNews = QString());
    void SetLabels(Colour lCol);

    // The texts of the end of a game: the name prompt's and the message for a total that does
    // not enter the hall of fame.
    static QString HiScorePrompt(const QString &total);
    static QString HiScoreTitle();
    static QString DefaultName();
    static QString NotHighEnough();
    void ScoreCategory(qint16 k);

    // Event handlers. Qt reaches them only through Platform::ConnectHandler (see layout.cpp);
    // tests may call them directly.
    void Command1_Click(); // "New Game"
    void Command2_Click(); // "Hi Scores"
    void Command3_Click(); // "About"
    void Command4_Click(); // "Exit"
    void lblDesc_Click(qint16 index);
    void picDice_Click(qint16 index);
    void picDiceRoll_Click();

    // The visible controls.
    Frame *fraDice = nullptr;
    std::array<PictureBox *, 5> picDice{};
    std::array<PictureBox *, 5> picState{};
    PictureBox *picDiceRoll = nullptr;
    Frame *fraTopScorecard = nullptr;
    Frame *fraBottomScorecard = nullptr;
    std::array<Label *, 13> lblDesc{};
    std::array<Label *, 13> lblSubScore{};
    std::array<Label *, 5> lblTopTotal{};
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    Label *Label3 = nullptr;
    Label *Label5 = nullptr;
    Label *Label6 = nullptr;
    Shape *Shape1 = nullptr;
    Shape *Shape2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    PictureBox *Picture1 = nullptr;

    // The image library: hidden controls whose pictures the tray hands to the dice, the lamps
    // and the roll button.
    std::array<PictureBox *, 6> BaseDice{};
    std::array<PictureBox *, 3> picRoll{};
    std::array<PictureBox *, 3> picRollPressed{};
    std::array<PictureBox *, 3> picHeld{};

    // The category the keyboard stands on (-1: none is open); see keys.cpp.
    int FocusedCategory() const;
    // Whether category k can still be scored: its caption has any colour but 0.
    bool CategoryOpen(int k) const;
    // The lamp picture that die's lamp shows, LampOff, LampFree or LampHeld (-1: none of them).
    qint16 LampShown(int die) const;

    // The coach (hints.cpp). The hint, a tip beside what it names, shown by H until the next
    // key, click or roll; PlaceHint shows `hint` beside category k, or beside the dice (-1).
    Label *lblHint = nullptr;
    void PlaceHint(const QString &hint, int k);
    // The categories by index, as a screen reader says them.
    QStringList CategoryNames() const;
    // The engine that the hint and the review ask: the game's own, unless a test gives one.
    void UseEngine(const PerfectPlay::Engine *engine) { m_engine = engine; }
    // The game under way, turn by turn, as the review reads it. Tests that lay out a card by
    // hand start its history afresh too.
    GameHistory &History() { return m_history; }
    const GameHistory &History() const { return m_history; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void CreateControls();
    void ConnectEvents();
    void EndOfGame();
    void ShowHallOfFame(int newEntry = -1);
    void ShowKeys();
    void StartNextTurn();
    void MoveCategoryFocus(int step);
    void ShowCategoryFocus();
    void HideCategoryFocus();
    bool CanScoreNow() const;
    // What a screen reader says of the controls, and the score previews in the categories'
    // tooltips, after every change of the table; see accessibility.cpp.
    void DescribeControls();
    void DescribeTable();
    // News for a screen reader of what a sighted player sees change; see accessibility.cpp.
    void AnnounceRoll();
    void AnnounceHold(int die);
    void AnnounceScore(int k, bool bonusEarned);
    void AnnounceFinalTotal();
    void AnnounceFocus();
    void AnnounceTurn();
    void AnnounceTotals();
    void AnnounceCard();
    void AnnounceNoRollsLeft();
    QString TurnNews() const;
    void TellCategoryFocus();
    // The coach; see hints.cpp.
    void ShowHint();
    void HideHint();
    void ShowReview();
    const PerfectPlay::Engine &Coaching() const;
    quint16 ClosedCategories() const;
    void RecordTurn();
    void RecordRoll();
    void RecordLanding();

    // True while the start-up, a flash, a roll or a scoring click runs; see dicetray.cpp.
    bool m_busy = false;
    bool m_tumbling = false; // while a roll's frames run
    // The dice on the table are this turn's, landed and told: before, D has nothing true to say.
    bool m_diceTold = false;
    // Where the keyboard stands, and whether its frame shows: from the first Enter or arrow
    // after a scoring, a new game or another window, so that Enter scores only a category the
    // player was shown or told of.
    int m_focusedCategory = 0;
    bool m_showFocus = false;
    // Whether the category under the keys was told while it could be scored, its score with
    // it: only then does Enter score it. One told in a roll's tumble, or not told at all (the
    // keys back while a roll runs), is told again first.
    bool m_toldScorable = false;
    // The category last told as the focus, while the window keeps the keys: a screen reader
    // says a focus only when it moves.
    int m_toldCategory = -1;
    Announcer *m_news = nullptr;
    QString m_scored; // what the last scoring click scored, until it is told
    GameHistory m_history;
    // The game that ended last, for the review until the player acts in the next one.
    struct EndedGame {
        GameHistory history;
        qint64 total = 0;
    };
    std::optional<EndedGame> m_ended;
    const PerfectPlay::Engine *m_engine = nullptr;
};
