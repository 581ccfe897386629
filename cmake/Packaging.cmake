# Qt packaging: install rules, desktop entry, icon and the Debian package.

