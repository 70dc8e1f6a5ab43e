#!/bin/bash
# The held keys again, with the game on an accessibility bus as under a screen reader.
E2E_ACCESSIBILITY=1 exec bash "$(dirname "$0")/held_keys.sh"
