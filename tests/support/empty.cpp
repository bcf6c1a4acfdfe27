// Keeps the test program buildable before any test exists.
