<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>SmsDetails</name>
    <message>
        <source>Works Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Mains Volt</source>
        <translation>市电电压</translation>
    </message>
    <message>
        <source>Gens Volt</source>
        <translation>发电电压</translation>
    </message>
    <message>
        <source>Load Current</source>
        <translation>负载电流</translation>
    </message>
    <message>
        <source>Mains Freq</source>
        <translation>市电频率</translation>
    </message>
    <message>
        <source>Gens Freq</source>
        <translation>发电频率</translation>
    </message>
    <message>
        <source>Load KW</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Load kVA</source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>Load PF</source>
        <translation>功率因素</translation>
    </message>
    <message>
        <source>Battery Volt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>Charge Volt(D+)</source>
        <translation>D+电压</translation>
    </message>
    <message>
        <source>Water Temperature(WT)</source>
        <translation>水温</translation>
    </message>
    <message>
        <source>Oil Press(OP)</source>
        <translation>油压</translation>
    </message>
    <message>
        <source>Fuell Level</source>
        <translation>油位</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Total Hour</source>
        <translation>累计运行时间</translation>
    </message>
    <message>
        <source>Engine State</source>
        <translation>油机状态</translation>
    </message>
    <message>
        <source>Pile Volt</source>
        <translation>电池组电压</translation>
    </message>
    <message>
        <source>Room Temperature</source>
        <translation>机房温度</translation>
    </message>
    <message>
        <source>ATS State</source>
        <translation>ATS状态</translation>
    </message>
    <message>
        <source>Alarm State</source>
        <translation>报警状态</translation>
    </message>
</context>
<context>
    <name>SmsEvents</name>
    <message>
        <source>High water temp warn</source>
        <translation>高水温警告</translation>
    </message>
    <message>
        <source>Low oil pressure warn</source>
        <translation>低油压警告</translation>
    </message>
    <message>
        <source>Over speed warn</source>
        <translation>发电超速警告</translation>
    </message>
    <message>
        <source>Under speed warn</source>
        <translation>发电欠速警告</translation>
    </message>
    <message>
        <source>Gens Over Volt warn</source>
        <translation>发电过压警告</translation>
    </message>
    <message>
        <source>Gens Under Volt warn</source>
        <translation>发电欠压警告</translation>
    </message>
    <message>
        <source>Fail to stop warn</source>
        <translation>停机失败警告</translation>
    </message>
    <message>
        <source>Low oil level warn</source>
        <translation>燃油位低警告</translation>
    </message>
    <message>
        <source>Charger Machine failure warn</source>
        <translation>充电机充电失败警告</translation>
    </message>
    <message>
        <source>Battery Under Volt warn</source>
        <translation>起动电池欠压警告</translation>
    </message>
    <message>
        <source>Control at gate open</source>
        <translation>门禁开关开警告</translation>
    </message>
    <message>
        <source>Control at gate Close</source>
        <translation>门禁开关关警告</translation>
    </message>
    <message>
        <source>Pile Under warn</source>
        <translation>电池组欠压警告</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation>紧急停机报警</translation>
    </message>
    <message>
        <source>High water temp shutdown</source>
        <translation>高水/缸温报警停机</translation>
    </message>
    <message>
        <source>Low oil pressure shutdown</source>
        <translation>低油压报警停机</translation>
    </message>
    <message>
        <source>Over speed shutdown</source>
        <translation>超速报警停机</translation>
    </message>
    <message>
        <source>Under speed shutdown</source>
        <translation>欠速报警停机</translation>
    </message>
    <message>
        <source>Loss of speed shutdown</source>
        <translation>速度信号丢失停机</translation>
    </message>
    <message>
        <source>Gens high freq shutdown</source>
        <translation>发电过频报警停机</translation>
    </message>
    <message>
        <source>Gens low freq shutdown</source>
        <translation>发电欠频报警停机</translation>
    </message>
    <message>
        <source>Gens Over Volt shutdown</source>
        <translation>发电过压报警停机</translation>
    </message>
    <message>
        <source>Gens Under Volt shutdown</source>
        <translation>发电欠压报警停机</translation>
    </message>
    <message>
        <source>Over current shutdown</source>
        <translation>发电过流报警停机</translation>
    </message>
    <message>
        <source>Fail to start</source>
        <translation>起动失败报警停机</translation>
    </message>
    <message>
        <source>Oil pressure sender open circuit</source>
        <translation>油压传感器开路停机</translation>
    </message>
    <message>
        <source>Input 1-6 shutdown</source>
        <translation>输入口1-6报警停机</translation>
    </message>
    <message>
        <source>Mains Normal</source>
        <translation>市电正常</translation>
    </message>
    <message>
        <source>Mains Abnormal</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <source>Be out Auto mode</source>
        <translation>不在自动位告警</translation>
    </message>
    <message>
        <source>Generator Start</source>
        <translation>发电机开机</translation>
    </message>
    <message>
        <source>Environment high Temp</source>
        <translation>机房温度高</translation>
    </message>
    <message>
        <source>Environment Over Temp warn</source>
        <translation>机房温度过高警告</translation>
    </message>
    <message>
        <source>Generator Stop</source>
        <translation>发电机停机</translation>
    </message>
    <message>
        <source>ATS 1# To Gens</source>
        <translation>主ATS切换到发电</translation>
    </message>
    <message>
        <source>ATS 1# To Mains</source>
        <translation>主ATS切换到市电</translation>
    </message>
    <message>
        <source>ATS 2# To Gens</source>
        <translation>空调ATS切换到发电</translation>
    </message>
    <message>
        <source>ATS 2# To Mains</source>
        <translation>空调ATS切换到市电</translation>
    </message>
    <message>
        <source>Gens Alarm shutdown</source>
        <translation>发电机报警停机</translation>
    </message>
    <message>
        <source>SMS Enable</source>
        <translation>短信功能开启</translation>
    </message>
    <message>
        <source>SMS Disable</source>
        <translation>短信功能关闭</translation>
    </message>
</context>
<context>
    <name>SmsSetDialog</name>
    <message>
        <source>SMS Alarm Set</source>
        <translation>短信报警设置</translation>
    </message>
    <message>
        <source>SMS Detai lSet</source>
        <translation>短信回传机组详情设置</translation>
    </message>
    <message>
        <source>Option</source>
        <comment>SMS alarm frame</comment>
        <translation>短信报警设置</translation>
    </message>
    <message>
        <source>Option</source>
        <comment>SMS detail frame</comment>
        <translation>短信回传机组详情设置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>All Select</source>
        <translation>全部选中</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <source>SMS Alarm Set</source>
        <translation>短信报警设置</translation>
    </message>
    <message>
        <source>SMS DETAIL Set</source>
        <translation>短信回传机组详情设置</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>设置</translation>
    </message>
</context>
</TS>
