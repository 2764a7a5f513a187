"""What the player can carry. Rooms and inventory icons share these models."""
