"""Area 0, the dock lobby: where the diving bell docks, and where the crew left their boots."""
