// The animals' orders around the board.
#pragma once

// Where the order drawing last drew the wanted item of place 1..3 of order
// slot 1..20, in screen pixels: the target of the items flying to it.
extern float pofx[23][4], pofy[23][4];

// Opens an order for the spot at board (x, y) in the first free of the
// current player's twenty order slots; its customer is drawn from the spots
// recorded so far. Returns the slot, 21 when all are taken.
int instorder(int x, int y, int a);
extern int ordersthere;   // order slots holding an order, counted by draworders every frame

// Ages, serves and draws the orders (for now draws nothing).
void draworders();
// Offers one item of kind a, leaving the board at board (x, y), to the
// orders. For now it only records its calls: their count and the last
// arguments.
int ordercheck(int x, int y, int a);
extern int orderchecks;                          // calls so far
extern int ordercheckx, orderchecky, orderchecka;   // the last call's arguments
