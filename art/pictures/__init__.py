"""Makes the pictures and data of the game from the models in `rooms` and the `stages` lists."""
