// Planted for the one_door check, never built: a key runs a handler outside the door.
void Form1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_R)
        picDiceRoll_Click();
}
