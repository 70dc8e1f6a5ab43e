#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

// The game's keys in one table: the keys window lists it, the main window's keys follow it, and
// the README's table of keys says the same (tst_windows reads it). The words are translated in
// the context "Keys".
namespace Keys {

// What a key does in the main window; the main window binds each to its action.
enum class Action {
    None, // Qt's own: Tab and Shift+Tab move the focus
    HoldDie,
    Roll,
    Previous,
    Next,
    First,
    Last,
    Score,
    TellTurn,
    TellTotals,
    TellCard,
    ShowKeys,
    Hint,
    Review,
};

struct Binding {
    int key = 0; // a Qt::Key; 0 ends the list
    Action action = Action::None;
    int die = 0; // for HoldDie: 0..4
};

struct Row {
    const char *keys; // the keys as the player reads them
    const char *does;
    std::array<Binding, 5> bindings;
    // As a voice reads them, in words where the drawn text has symbols that a screen reader
    // would spell out ("up arrow slash left arrow"); none: as drawn.
    const char *spokenKeys = nullptr;
    const char *spokenDoes = nullptr;
};

// clang-format off
inline constexpr std::array<Row, 12> Table = {{
    {QT_TRANSLATE_NOOP("Keys", "1 – 5"), QT_TRANSLATE_NOOP("Keys", "hold or release that die"),
     {{{Qt::Key_1, Action::HoldDie, 0}, {Qt::Key_2, Action::HoldDie, 1},
       {Qt::Key_3, Action::HoldDie, 2}, {Qt::Key_4, Action::HoldDie, 3},
       {Qt::Key_5, Action::HoldDie, 4}}},
     QT_TRANSLATE_NOOP("Keys", "1 to 5")},
    //: The game reads the letter R whatever the language: keep "R".
    {QT_TRANSLATE_NOOP("Keys", "R or Space"), QT_TRANSLATE_NOOP("Keys", "roll"),
     {{{Qt::Key_R, Action::Roll}, {Qt::Key_Space, Action::Roll}}}},
    {QT_TRANSLATE_NOOP("Keys", "↑ / ← and ↓ / →"),
     QT_TRANSLATE_NOOP("Keys", "move the dotted focus to the previous / next open category, "
                               "round the card"),
     {{{Qt::Key_Up, Action::Previous}, {Qt::Key_Left, Action::Previous},
       {Qt::Key_Down, Action::Next}, {Qt::Key_Right, Action::Next}}},
     QT_TRANSLATE_NOOP("Keys", "Up or Left arrow, and Down or Right arrow"),
     QT_TRANSLATE_NOOP("Keys", "move the dotted focus to the previous or next open category, "
                               "round the card")},
    {QT_TRANSLATE_NOOP("Keys", "Home / End"), QT_TRANSLATE_NOOP("Keys", "the first / last open category"),
     {{{Qt::Key_Home, Action::First}, {Qt::Key_End, Action::Last}}},
     QT_TRANSLATE_NOOP("Keys", "Home or End"),
     QT_TRANSLATE_NOOP("Keys", "the first or last open category")},
    {QT_TRANSLATE_NOOP("Keys", "Enter"),
     QT_TRANSLATE_NOOP("Keys", "score the category in focus (after a scoring, a new game or "
                               "another window, the first Enter or arrow only shows where the "
                               "focus is)"),
     {{{Qt::Key_Return, Action::Score}, {Qt::Key_Enter, Action::Score}}},
     nullptr,
     QT_TRANSLATE_NOOP("Keys", "score the category in focus. After a scoring, a new game or "
                               "another window, the first Enter or arrow only shows where the "
                               "focus is")},
    //: The game reads the letter D whatever the language: keep it.
    {QT_TRANSLATE_NOOP("Keys", "D"),
     QT_TRANSLATE_NOOP("Keys", "tell the turn: the dice, which are held, the rolls left"),
     {{{Qt::Key_D, Action::TellTurn}}},
     nullptr,
     QT_TRANSLATE_NOOP("Keys", "tell the turn, the dice, which are held, the rolls left")},
    //: The game reads the letter T whatever the language: keep it.
    {QT_TRANSLATE_NOOP("Keys", "T"),
     QT_TRANSLATE_NOOP("Keys", "tell the totals, and how far the sub total is from the bonus"),
     {{{Qt::Key_T, Action::TellTotals}}}},
    //: The game reads the letter C whatever the language: keep it.
    {QT_TRANSLATE_NOOP("Keys", "C"),
     QT_TRANSLATE_NOOP("Keys", "tell the card: each category with its score, or that it is open"),
     {{{Qt::Key_C, Action::TellCard}}},
     nullptr,
     QT_TRANSLATE_NOOP("Keys", "tell the card, each category with its score, or that it is open")},
    {QT_TRANSLATE_NOOP("Keys", "H"),
     QT_TRANSLATE_NOOP("Keys", "hint: what perfect play would do now, and the final total it "
                               "expects"),
     {{{Qt::Key_H, Action::Hint}}},
     nullptr,
     QT_TRANSLATE_NOOP("Keys", "hint, what perfect play would do now, and the final total it "
                               "expects")},
    {QT_TRANSLATE_NOOP("Keys", "V"),
     QT_TRANSLATE_NOOP("Keys", "review the game: each turn's choices and what they cost"),
     {{{Qt::Key_V, Action::Review}}},
     nullptr,
     QT_TRANSLATE_NOOP("Keys", "review the game, each turn's choices and what they cost")},
    {QT_TRANSLATE_NOOP("Keys", "Tab"),
     QT_TRANSLATE_NOOP("Keys", "reach \"New Game\", \"Hi Scores\", \"About\" and \"Exit\"; Space "
                               "or Enter presses the one in focus"),
     {},
     nullptr,
     QT_TRANSLATE_NOOP("Keys", "reach New Game, Hi Scores, About and Exit, Space or Enter "
                               "presses the one in focus")},
    {QT_TRANSLATE_NOOP("Keys", "F1"), QT_TRANSLATE_NOOP("Keys", "this list of keys, in the game"),
     {{{Qt::Key_F1, Action::ShowKeys}}}},
}};
// clang-format on

// The binding of a key, or none.
constexpr const Binding *Find(int key)
{
    for (const Row &row : Table) {
        for (const Binding &binding : row.bindings) {
            if (binding.key != 0 && binding.key == key)
                return &binding;
        }
    }
    return nullptr;
}

// A row's words in the player's language.
inline QString KeysOf(const Row &row)
{
    return QCoreApplication::translate("Keys", row.keys);
}

inline QString DoesOf(const Row &row)
{
    return QCoreApplication::translate("Keys", row.does);
}

// The row as a screen reader reads it: the keys, what they do, in words.
inline QString SpokenOf(const Row &row)
{
    //: One row of the keys window as a screen reader reads it: the keys, what they do. No
    //: colon: a voice would say it.
    return QCoreApplication::translate("Keys", "%1, %2")
        .arg(QCoreApplication::translate("Keys", row.spokenKeys ? row.spokenKeys : row.keys),
             QCoreApplication::translate("Keys", row.spokenDoes ? row.spokenDoes : row.does));
}

} // namespace Keys
