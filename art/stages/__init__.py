"""What to make of the rooms. Each module lists its stages and other pictures in `PICTURES`."""
