"""Operations, the main room of area 1."""
