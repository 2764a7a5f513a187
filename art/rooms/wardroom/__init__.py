"""Area 2: the wardroom, where the crew spent their evenings."""
