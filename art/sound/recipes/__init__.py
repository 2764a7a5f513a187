"""The sounds themselves. Every module here is searched for them."""
