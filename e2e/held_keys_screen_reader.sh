#!/bin/bash
# The held keys again, with the screen reader Orca listening, as a blind player plays.
E2E_ORCA=1 exec bash "$(dirname "$0")/held_keys.sh"
