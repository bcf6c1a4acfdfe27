// The animals' orders around the board: the current player's twenty order
// slots (kept in the profile, playerstuff.h) are filled, aged, served by the
// items the board gives up, completed or failed here, and their wanted items
// and patience hearts drawn.
#pragma once

// Per order slot 1..20 of the board being played (not kept in the profile).
extern int orderdanger[21];   // frames the patience heart has been empty
extern int ordglow[21];       // hover glow of the customer, counted down by the animal drawing
extern float pofx[23][6];     // [slot][place 1..3]: screen position of the wanted item,
extern float pofy[23][6];     //   where a flying item steers
extern int ordersthere;       // slots holding an order, counted each frame by draworders

// Every order a slot is given gets a new number, and a flying item keeps the
// number of the order it was sent to (effticket, by particle slot); so an
// item that arrives after its order was replaced can tell.

// Fills an order slot for the customer spot at board (x, y): sollon 0 takes
// the first free slot of 1..19 (slot 20 when all are taken), 1..20 fills that
// slot again. The customer is one of the board's spot kinds, now and then
// the mole; the size and the wanted items follow the customer. Returns the
// slot, 0 when no player is chosen.
int instorder(int x, int y, int sollon);
// Wanted items of an order of a customer of kind `client`, smaller with the
// farm buildings that feed that kind; 0 for kinds that order nothing.
int ordersize(int client, bool sheepbarn, bool hay, bool silo);
// True when the current player's water tower stands: kind 5 is then drawn
// as 1 or 2, for the board's new items and the orders' wanted places alike.
bool waterbuilt();
// The item kind wanted at one place of an order of animal kind t.
int foodauswahl(int t);
// Offers one item of kind a, leaving the board at board (x, y), to the
// orders: the visible order that has waited longest for it gets a flying
// item (a homing particle).
int ordercheck(int x, int y, int a);
// Once a frame while a board runs: ages the orders, draws the bones, the
// wanted items and the hearts, counts arrived items, completes served orders
// and fails those whose patience ran out.
int draworders();
int draw_order_animal(int i, float posx, float posy, float al);
int drawheart(float x, float y, int i);
int checkanimaltrophys(int a);
// The box on the screen that the customer of slot i, its wanted items and
// its heart cover as drawn in the last frame; an empty box (x1 < x0) when
// the slot shows no order.
struct OrderBox;
OrderBox ordershownbox(int i);
// The homing item in particle slot n has reached its place: the place is
// marked delivered (pof + 100), unless its slot has been given a new order
// since the item was sent, in which case the item is lost. True when it
// counted.
bool orderitemarrived(int n);

// A level saved while items flew to its orders is resumed with each of
// them delivered to the place it was heading for (the flights themselves
// are not kept): called on the saved slots of player p before the board runs.
void landsaveditems(int p);
// A level saved before the water tower was built and resumed after: the
// places of player p's saved orders still waiting for kind 5 want 1 or 2,
// as a place drawn now would, so that the level can still be finished.
void wantsafterwater(int p);

// Calls of ordercheck so far and the last call's arguments (read by tests
// and the runner's state).
extern int orderchecks;
extern int ordercheckx, orderchecky, orderchecka;
