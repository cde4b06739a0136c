// a module nobody placed
