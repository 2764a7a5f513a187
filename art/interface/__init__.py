"""The pictures of the menus, the HUD and the cursor. See docs/interface.md."""
