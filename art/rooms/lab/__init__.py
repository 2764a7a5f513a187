"""Area 4, the Observation Lab."""
