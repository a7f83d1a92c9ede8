# The Windows setup program (NSIS): see packaging/windows/.
