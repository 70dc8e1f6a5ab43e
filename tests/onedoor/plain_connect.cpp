// Planted for the one_door check, never built: a signal connected past the door.
void Form1::ConnectEvents()
{
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}
