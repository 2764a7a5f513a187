"""The reef outside the lab: the road from the sea door to the ship."""
