// Planted for the one_door check, never built: an excused inline override that pumps.
class Form2 : public QDialog {
    // Runs no handler.
    void showEvent(QShowEvent *) override { Platform::Pump(); }
};
