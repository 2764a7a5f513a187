"""The figure that marks where the player is."""
