#pragma once

#include <QDialog>

#include <array>

class Label;
class PictureBox;
class QPushButton;
class Shape;

// The hall of fame window. Built afresh for every opening and shown modally by the main
// window's "Hi Scores"; OK is the only way out.
class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    void ShowScores();
    // Marks the row of an entry just made, so the player finds it at a glance.
    void MarkEntry(int index);
    void Command1_Click();
    void Command2_Click();
    static QString ResetQuestion();

    // Escape and the window manager's close request end up here; both are refused.
    // Runs no handler.
    void reject() override {}

    PictureBox *Picture1 = nullptr;
    std::array<Label *, 10> lblPos{};
    std::array<Label *, 10> lblName{};
    std::array<Label *, 10> lblScore{};
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    Label *Label1 = nullptr;

private:
    void Form_Load();

    Shape *m_mark = nullptr;
    int m_marked = -1;
};
