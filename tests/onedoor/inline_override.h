// Planted for the one_door check, never built: an override defined in its class.
class Form4 : public QDialog {
protected:
    void mousePressEvent(QMouseEvent *) override { Command1_Click(); }
};
