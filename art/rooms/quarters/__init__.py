"""Area 3, the quarters: the mess, and what opens off it."""
