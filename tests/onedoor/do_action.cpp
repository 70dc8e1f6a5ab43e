// Planted for the one_door check, never built: a screen reader's press runs a handler.
void DieInterface::doAction(const QString &name)
{
    if (name == pressAction())
        m_form->picDice_Click(m_index);
}
