"""The corridor from Operations to the wardroom, with its locks and its clues."""
