// The animals' orders. For now a stand-in: an order only takes its slot, its
// spot, its customer and one wanted item; nothing ages, is served or drawn,
// and an item offered by the board is only recorded.
#include "match3/orders.h"

#include "farm/animal.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"

float pofx[23][4], pofy[23][4];

int instorder(int x, int y, int a)
{
    (void)a;
    int p = aktplayer;
    if (!validplayer() || order_animaltypemax < 1) return 21;
    for (int o = 1; o <= 20; ++o) {
        if (ordsize[p][o] != 0) continue;
        int client = order_animaltype[Rand(1, order_animaltypemax)];
        ordx[p][o] = x;
        ordy[p][o] = y;
        ordsize[p][o] = 1;
        ordwait[p][o] = -Rand(20, 50);
        ordfoxed[p][o] = 0;
        playerorderclient[p][o] = client;
        pof[p][o][1] = animalfood[client][Rand(1, 4)];
        pof[p][o][2] = 0;
        pof[p][o][3] = 0;
        if (o > maxorderplaces) maxorderplaces = o;
        return o;
    }
    return 21;
}

int ordersthere = 0;

void draworders()
{
    ordersthere = 0;
    if (!validplayer()) return;
    for (int o = 1; o <= 20; ++o)
        if (ordsize[aktplayer][o] > 0) ordersthere += 1;
}

int orderchecks = 0;
int ordercheckx = 0, orderchecky = 0, orderchecka = 0;

int ordercheck(int x, int y, int a)
{
    orderchecks += 1;
    ordercheckx = x;
    orderchecky = y;
    orderchecka = a;
    return 0;
}
